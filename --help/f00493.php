<?php
$x = 'gamma golf hotel echo kilo gamma india echo';
$x .= 'india foxtrot delta lima';
$x .= 'beta gamma lima';
$x .= 'lima beta delta alpha juliet foxtrot echo';
$x .= 'alpha echo kilo delta india';
echo strlen($x);
