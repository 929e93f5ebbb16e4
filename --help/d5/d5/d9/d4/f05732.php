<?php
$x = 'beta golf gamma echo echo golf kilo lima beta delta india hotel';
$x .= 'india foxtrot beta delta kilo golf kilo hotel';
$x .= 'kilo golf echo echo beta';
$x .= 'hotel juliet foxtrot';
echo strlen($x);
