<?php
$x = 'lima kilo lima alpha golf golf lima hotel lima delta kilo golf';
$x .= 'delta beta alpha hotel';
$x .= 'gamma echo india';
$x .= 'beta delta india lima juliet delta juliet lima echo delta hotel beta';
$x .= 'alpha beta delta echo gamma india echo echo alpha hotel';
$x .= 'kilo hotel gamma hotel india foxtrot hotel hotel gamma lima delta golf';
$x .= 'juliet alpha india hotel india golf echo kilo echo';
$x .= 'juliet beta hotel beta beta';
$x .= 'kilo golf echo gamma india juliet alpha juliet lima echo beta';
$x .= 'lima india beta foxtrot india echo';
$x .= 'lima lima foxtrot echo delta lima alpha juliet';
echo strlen($x);
