<?php
$x = 'alpha lima kilo golf juliet beta';
$x .= 'beta golf beta';
$x .= 'foxtrot gamma foxtrot foxtrot juliet foxtrot foxtrot echo beta kilo kilo alpha';
$x .= 'foxtrot hotel beta juliet juliet gamma delta kilo';
echo strlen($x);
