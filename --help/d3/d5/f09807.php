<?php
$x = 'echo foxtrot juliet kilo delta alpha hotel';
$x .= 'foxtrot hotel golf alpha echo echo kilo hotel gamma echo gamma india';
$x .= 'golf foxtrot lima delta foxtrot delta delta delta';
$x .= 'beta echo beta alpha golf delta kilo alpha golf';
$x .= 'echo echo alpha gamma beta gamma india echo echo';
$x .= 'golf golf delta gamma beta gamma';
$x .= 'golf delta echo alpha foxtrot beta echo hotel golf';
$x .= 'alpha foxtrot alpha echo foxtrot gamma alpha foxtrot echo';
$x .= 'foxtrot beta beta alpha alpha beta echo delta lima beta india beta';
$x .= 'foxtrot foxtrot beta juliet gamma';
$x .= 'foxtrot beta golf beta hotel golf echo kilo beta beta beta';
$x .= 'gamma lima gamma kilo india hotel india hotel juliet juliet';
$x .= 'juliet delta kilo hotel beta beta gamma juliet golf';
echo strlen($x);
