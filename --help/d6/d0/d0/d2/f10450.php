<?php
$x = 'alpha gamma echo india delta hotel hotel kilo beta';
$x .= 'juliet lima hotel kilo kilo';
$x .= 'kilo beta gamma';
$x .= 'alpha beta hotel foxtrot kilo';
echo strlen($x);
