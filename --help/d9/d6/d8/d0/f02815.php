<?php
$x = 'foxtrot echo foxtrot foxtrot juliet';
$x .= 'beta golf kilo alpha hotel foxtrot delta alpha delta';
$x .= 'beta golf gamma golf foxtrot delta india golf';
$x .= 'alpha gamma hotel alpha beta gamma delta kilo hotel lima';
$x .= 'india gamma golf golf kilo delta beta echo echo gamma';
$x .= 'india kilo alpha kilo golf beta echo hotel juliet beta';
$x .= 'india alpha echo golf echo alpha lima';
$x .= 'beta delta hotel golf lima foxtrot gamma kilo india beta';
echo strlen($x);
