<?php
$x = 'delta hotel foxtrot beta foxtrot golf india alpha delta lima juliet gamma';
$x .= 'india gamma foxtrot alpha echo';
$x .= 'gamma beta gamma';
$x .= 'delta beta delta india kilo juliet juliet lima';
$x .= 'juliet hotel juliet';
$x .= 'juliet india gamma juliet';
$x .= 'alpha echo kilo india golf alpha';
$x .= 'gamma alpha beta golf beta india delta delta';
$x .= 'alpha golf golf';
$x .= 'golf foxtrot lima india kilo juliet gamma';
$x .= 'golf beta kilo juliet india golf delta alpha alpha delta golf kilo';
$x .= 'echo echo beta india gamma delta kilo gamma gamma foxtrot alpha';
$x .= 'india gamma alpha india golf juliet hotel gamma gamma echo foxtrot beta';
$x .= 'golf gamma golf alpha echo foxtrot hotel beta beta juliet';
$x .= 'foxtrot foxtrot delta hotel beta kilo lima golf echo gamma echo';
echo strlen($x);
