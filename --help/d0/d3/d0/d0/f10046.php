<?php
$x = 'echo gamma juliet hotel kilo echo delta kilo india foxtrot';
$x .= 'kilo alpha lima kilo delta alpha gamma';
$x .= 'alpha beta alpha echo echo foxtrot echo juliet hotel lima lima india';
$x .= 'echo hotel beta echo';
$x .= 'echo foxtrot foxtrot lima lima';
$x .= 'juliet lima delta foxtrot beta golf kilo alpha golf hotel gamma';
$x .= 'lima echo hotel juliet lima kilo lima hotel foxtrot golf';
$x .= 'beta echo kilo beta lima lima india gamma';
$x .= 'beta india delta foxtrot india foxtrot juliet hotel lima gamma hotel';
$x .= 'foxtrot golf delta beta beta hotel india juliet';
$x .= 'kilo delta alpha lima gamma alpha delta alpha golf foxtrot';
$x .= 'echo juliet echo gamma';
$x .= 'beta alpha golf kilo beta golf india foxtrot';
$x .= 'alpha lima alpha gamma golf india golf kilo';
$x .= 'hotel golf kilo kilo india juliet foxtrot india';
$x .= 'kilo india beta foxtrot golf golf kilo india india echo hotel echo';
echo strlen($x);
