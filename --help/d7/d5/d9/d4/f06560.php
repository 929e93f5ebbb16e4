<?php
$x = 'delta lima lima hotel';
$x .= 'echo delta golf';
$x .= 'alpha echo kilo delta';
$x .= 'india foxtrot hotel india';
$x .= 'gamma golf golf beta alpha lima gamma india';
$x .= 'golf delta foxtrot golf alpha india kilo delta gamma beta';
$x .= 'alpha alpha india beta beta beta';
$x .= 'foxtrot lima foxtrot kilo beta gamma gamma kilo beta echo';
$x .= 'juliet delta lima delta india alpha juliet echo beta golf echo beta';
$x .= 'alpha hotel beta lima beta foxtrot gamma';
echo strlen($x);
