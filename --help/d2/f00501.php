<?php
$x = 'foxtrot india echo alpha';
$x .= 'india juliet foxtrot india lima hotel hotel';
echo strlen($x);
