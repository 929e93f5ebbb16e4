<?php
$x = 'echo hotel echo echo alpha lima kilo lima';
$x .= 'kilo juliet echo delta golf kilo foxtrot lima gamma beta';
$x .= 'juliet kilo delta golf';
$x .= 'foxtrot beta beta india juliet foxtrot';
$x .= 'lima foxtrot golf delta gamma delta beta juliet lima foxtrot';
$x .= 'hotel foxtrot gamma hotel kilo india lima echo';
$x .= 'juliet delta lima alpha lima';
$x .= 'juliet gamma alpha';
$x .= 'india beta kilo gamma india alpha alpha foxtrot hotel';
$x .= 'beta juliet kilo alpha gamma echo echo golf echo';
$x .= 'gamma gamma juliet juliet kilo';
$x .= 'alpha gamma juliet golf juliet echo golf lima';
$x .= 'delta gamma hotel alpha';
$x .= 'juliet kilo beta';
$x .= 'foxtrot india india foxtrot lima beta india echo';
echo strlen($x);
