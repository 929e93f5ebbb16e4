<?php
$x = 'kilo alpha foxtrot delta hotel gamma beta juliet golf';
$x .= 'delta hotel juliet juliet gamma lima kilo alpha beta delta';
$x .= 'india alpha delta hotel beta kilo foxtrot';
$x .= 'golf lima gamma juliet hotel';
$x .= 'hotel beta juliet gamma kilo golf hotel india juliet india foxtrot alpha';
$x .= 'lima delta kilo delta';
echo strlen($x);
