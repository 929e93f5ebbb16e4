<?php
$x = 'alpha delta golf delta delta';
$x .= 'delta golf lima lima';
$x .= 'foxtrot echo kilo';
$x .= 'hotel beta beta';
$x .= 'kilo delta juliet foxtrot';
$x .= 'foxtrot foxtrot foxtrot hotel hotel beta echo hotel india alpha hotel hotel';
$x .= 'beta echo gamma';
$x .= 'india alpha alpha india foxtrot golf kilo';
$x .= 'foxtrot golf juliet lima delta beta kilo gamma foxtrot delta';
echo strlen($x);
