<?php
$x = 'beta juliet lima juliet gamma hotel golf';
$x .= 'delta echo hotel hotel beta gamma alpha hotel foxtrot hotel';
$x .= 'alpha india lima india echo beta echo alpha golf india juliet golf';
$x .= 'india echo lima kilo gamma echo echo echo';
$x .= 'india delta lima foxtrot';
$x .= 'hotel foxtrot gamma india foxtrot hotel juliet delta delta golf delta';
echo strlen($x);
