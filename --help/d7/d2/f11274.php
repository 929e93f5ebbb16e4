<?php
$x = 'gamma foxtrot foxtrot beta echo golf alpha kilo alpha';
$x .= 'juliet alpha delta beta echo alpha delta alpha hotel foxtrot';
$x .= 'lima foxtrot echo hotel alpha';
$x .= 'beta kilo delta hotel hotel alpha echo alpha delta';
$x .= 'echo india alpha';
$x .= 'foxtrot gamma juliet hotel gamma kilo';
$x .= 'echo india india india echo echo kilo beta golf alpha echo';
$x .= 'foxtrot hotel golf kilo hotel beta kilo';
$x .= 'india kilo gamma lima beta beta juliet beta india alpha india alpha';
$x .= 'india golf alpha';
$x .= 'gamma echo delta foxtrot kilo hotel foxtrot juliet foxtrot hotel gamma';
$x .= 'juliet alpha echo lima golf lima';
$x .= 'foxtrot gamma kilo alpha golf foxtrot hotel';
$x .= 'echo foxtrot golf alpha alpha alpha foxtrot';
echo strlen($x);
