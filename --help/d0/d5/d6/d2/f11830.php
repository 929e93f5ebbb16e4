<?php
$x = 'gamma delta alpha india hotel';
$x .= 'alpha lima beta india lima delta delta';
$x .= 'india lima gamma foxtrot delta golf kilo alpha lima';
$x .= 'kilo foxtrot kilo india';
$x .= 'delta kilo kilo';
$x .= 'delta echo india lima hotel golf lima golf golf alpha';
$x .= 'lima lima foxtrot';
$x .= 'alpha india juliet beta gamma kilo gamma alpha hotel golf';
$x .= 'delta golf foxtrot golf juliet kilo beta gamma lima lima';
$x .= 'alpha lima foxtrot kilo alpha lima echo golf';
$x .= 'delta juliet beta lima kilo echo beta delta foxtrot beta foxtrot kilo';
$x .= 'kilo beta echo echo gamma alpha golf kilo';
$x .= 'delta alpha echo kilo delta';
$x .= 'gamma hotel echo hotel juliet golf';
$x .= 'hotel golf juliet echo echo hotel echo delta lima';
echo strlen($x);
