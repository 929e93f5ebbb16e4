<?php
$x = 'golf alpha beta echo golf';
$x .= 'gamma india golf beta delta alpha hotel kilo delta lima beta';
echo strlen($x);
