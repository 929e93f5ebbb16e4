<?php
$x = 'echo india beta';
$x .= 'golf foxtrot juliet lima golf alpha';
$x .= 'foxtrot beta echo juliet hotel kilo';
$x .= 'golf beta gamma hotel india beta india';
$x .= 'golf echo lima india foxtrot alpha alpha';
$x .= 'juliet foxtrot golf alpha';
$x .= 'echo alpha alpha echo hotel foxtrot foxtrot beta';
$x .= 'alpha gamma golf gamma lima delta beta golf foxtrot delta';
$x .= 'golf foxtrot juliet';
$x .= 'juliet echo delta lima';
$x .= 'gamma india india juliet lima delta beta';
$x .= 'gamma india delta gamma lima gamma lima';
$x .= 'juliet hotel india foxtrot beta beta india alpha india hotel golf golf';
$x .= 'golf india india echo';
$x .= 'gamma foxtrot echo india kilo golf kilo alpha india';
$x .= 'alpha juliet gamma golf beta beta echo kilo delta';
$x .= 'gamma echo alpha india';
echo strlen($x);
