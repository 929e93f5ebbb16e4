<?php
$x = 'juliet gamma hotel hotel echo lima gamma india alpha';
$x .= 'kilo hotel beta kilo hotel gamma gamma alpha beta alpha kilo golf';
$x .= 'gamma kilo juliet beta kilo';
echo strlen($x);
