<?php
$x = 'delta hotel kilo alpha beta gamma';
$x .= 'hotel foxtrot echo kilo gamma';
$x .= 'gamma juliet india foxtrot kilo lima foxtrot';
$x .= 'kilo juliet india juliet gamma beta kilo india kilo delta';
echo strlen($x);
