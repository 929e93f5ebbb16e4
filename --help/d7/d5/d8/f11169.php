<?php
$x = 'alpha beta juliet india gamma india beta alpha';
$x .= 'alpha juliet beta kilo hotel';
$x .= 'beta juliet juliet india';
echo strlen($x);
