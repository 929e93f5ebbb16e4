<?php
$x = 'india alpha alpha beta delta india gamma foxtrot';
$x .= 'delta beta foxtrot golf alpha kilo delta';
$x .= 'juliet gamma kilo lima hotel kilo';
$x .= 'golf india golf';
$x .= 'delta foxtrot delta foxtrot beta foxtrot beta beta echo beta india';
$x .= 'india beta foxtrot lima foxtrot foxtrot beta india delta india hotel';
$x .= 'juliet foxtrot kilo beta alpha juliet india echo hotel alpha alpha';
$x .= 'alpha kilo india alpha golf gamma echo alpha delta gamma echo';
$x .= 'foxtrot juliet lima gamma echo delta';
$x .= 'gamma india gamma gamma golf alpha gamma india india';
echo strlen($x);
