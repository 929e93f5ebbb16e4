<?php
$x = 'delta hotel lima lima delta beta juliet india hotel lima';
$x .= 'lima juliet kilo gamma delta india golf foxtrot juliet foxtrot kilo';
$x .= 'lima juliet juliet juliet hotel lima foxtrot beta golf';
$x .= 'juliet beta foxtrot alpha golf hotel';
$x .= 'gamma juliet lima juliet lima delta';
$x .= 'kilo juliet lima kilo hotel india delta alpha india kilo delta';
$x .= 'juliet echo alpha kilo india kilo delta foxtrot alpha gamma beta';
echo strlen($x);
