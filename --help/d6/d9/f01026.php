<?php
$x = 'gamma foxtrot lima';
$x .= 'echo juliet delta lima';
$x .= 'india delta foxtrot golf juliet';
$x .= 'foxtrot echo delta india delta';
$x .= 'gamma golf beta hotel gamma lima';
$x .= 'alpha gamma foxtrot';
$x .= 'delta gamma hotel';
$x .= 'beta alpha foxtrot lima delta';
$x .= 'hotel echo beta echo india';
$x .= 'foxtrot echo beta echo hotel foxtrot india beta';
$x .= 'gamma beta golf echo golf';
$x .= 'delta hotel juliet foxtrot golf beta alpha delta lima';
$x .= 'golf india gamma kilo hotel beta golf delta';
$x .= 'india echo kilo alpha delta alpha juliet foxtrot golf lima gamma';
$x .= 'beta india gamma beta india india juliet beta hotel';
$x .= 'india delta alpha beta india foxtrot hotel hotel echo kilo alpha';
echo strlen($x);
