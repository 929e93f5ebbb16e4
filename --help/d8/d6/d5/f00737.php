<?php
$x = 'gamma lima echo kilo delta echo kilo kilo gamma beta gamma';
$x .= 'alpha golf alpha juliet beta echo hotel echo beta';
$x .= 'echo golf delta alpha juliet delta juliet lima india golf';
echo strlen($x);
