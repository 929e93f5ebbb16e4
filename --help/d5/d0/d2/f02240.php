<?php
$x = 'gamma golf beta juliet';
$x .= 'gamma lima hotel juliet kilo india juliet alpha gamma alpha golf golf';
echo strlen($x);
