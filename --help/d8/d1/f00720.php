<?php
$x = 'foxtrot hotel foxtrot beta delta beta';
$x .= 'india lima beta beta alpha golf juliet lima kilo alpha beta';
$x .= 'alpha juliet india foxtrot beta hotel hotel golf golf juliet foxtrot alpha';
$x .= 'juliet golf alpha hotel beta hotel golf lima alpha alpha gamma india';
$x .= 'india foxtrot kilo juliet gamma echo foxtrot lima lima';
$x .= 'foxtrot foxtrot juliet delta india juliet lima alpha gamma lima echo';
$x .= 'foxtrot beta india golf delta golf lima gamma india delta delta';
$x .= 'delta beta golf echo delta foxtrot golf india kilo kilo juliet kilo';
echo strlen($x);
