<?php
$x = 'gamma beta gamma kilo juliet beta';
$x .= 'hotel hotel alpha gamma india juliet golf';
$x .= 'delta kilo kilo juliet beta foxtrot delta';
echo strlen($x);
