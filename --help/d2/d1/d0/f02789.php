<?php
$x = 'juliet delta india';
$x .= 'foxtrot alpha echo gamma golf lima delta kilo hotel hotel juliet';
$x .= 'delta lima beta beta delta juliet gamma lima';
$x .= 'foxtrot india delta lima kilo alpha alpha foxtrot juliet';
$x .= 'alpha gamma gamma beta alpha golf gamma kilo';
$x .= 'delta alpha golf juliet echo india juliet golf alpha';
$x .= 'delta echo india kilo hotel india india lima alpha';
$x .= 'beta delta lima beta';
$x .= 'beta gamma echo';
$x .= 'foxtrot gamma juliet lima';
$x .= 'beta echo kilo golf golf india kilo beta golf alpha alpha';
$x .= 'beta india hotel india golf delta foxtrot foxtrot';
echo strlen($x);
