<?php
$x = 'golf juliet lima delta golf delta lima lima gamma';
$x .= 'india lima foxtrot golf kilo foxtrot';
$x .= 'foxtrot beta echo alpha beta foxtrot india alpha lima foxtrot kilo lima';
$x .= 'golf alpha foxtrot golf delta echo echo kilo delta beta';
$x .= 'gamma hotel golf lima delta foxtrot india beta alpha delta delta alpha';
$x .= 'echo hotel foxtrot alpha beta alpha lima';
$x .= 'kilo golf gamma delta foxtrot lima';
$x .= 'gamma gamma hotel beta foxtrot';
$x .= 'hotel echo beta kilo foxtrot india beta delta';
echo strlen($x);
