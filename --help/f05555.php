<?php
$x = 'foxtrot delta foxtrot lima';
$x .= 'beta hotel india golf lima india alpha hotel hotel lima';
$x .= 'beta echo india';
$x .= 'alpha hotel beta gamma kilo india delta juliet lima';
$x .= 'india india juliet echo beta juliet kilo juliet delta kilo india juliet';
$x .= 'beta echo alpha delta india hotel india echo kilo kilo delta';
echo strlen($x);
