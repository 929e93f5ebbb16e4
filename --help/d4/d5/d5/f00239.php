<?php
$x = 'echo golf lima golf kilo alpha delta juliet foxtrot juliet';
$x .= 'beta echo gamma juliet delta';
$x .= 'juliet beta alpha delta india gamma alpha lima hotel foxtrot golf hotel';
$x .= 'alpha hotel juliet echo delta delta india lima';
$x .= 'hotel kilo delta foxtrot golf juliet india alpha alpha india beta foxtrot';
$x .= 'gamma juliet echo alpha juliet india india hotel juliet gamma';
$x .= 'echo alpha delta';
echo strlen($x);
