<?php
$x = 'hotel lima beta gamma india juliet lima hotel';
$x .= 'kilo delta juliet gamma foxtrot gamma juliet echo india lima';
echo strlen($x);
