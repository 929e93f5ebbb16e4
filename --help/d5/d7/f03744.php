<?php
$x = 'delta echo alpha india lima kilo beta beta alpha kilo';
$x .= 'delta foxtrot gamma';
$x .= 'foxtrot alpha golf beta hotel alpha kilo';
$x .= 'hotel gamma delta foxtrot hotel lima';
$x .= 'beta kilo alpha golf golf';
$x .= 'echo golf beta delta hotel india golf alpha delta';
$x .= 'echo beta india juliet delta echo hotel india golf beta delta';
$x .= 'echo foxtrot lima';
$x .= 'golf beta golf beta delta kilo juliet india hotel alpha alpha gamma';
echo strlen($x);
