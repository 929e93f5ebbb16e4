<?php
$x = 'delta lima juliet foxtrot';
$x .= 'golf delta lima hotel lima india juliet delta kilo golf kilo';
$x .= 'beta gamma gamma delta beta beta alpha hotel golf echo golf lima';
echo strlen($x);
