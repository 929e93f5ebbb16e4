<?php
$x = 'india echo gamma delta beta delta foxtrot hotel lima hotel foxtrot foxtrot';
$x .= 'alpha foxtrot echo juliet gamma delta india';
$x .= 'beta foxtrot kilo alpha india juliet';
$x .= 'alpha kilo alpha foxtrot alpha alpha golf juliet';
$x .= 'beta delta echo gamma echo gamma echo';
$x .= 'gamma hotel hotel beta';
$x .= 'india delta beta';
$x .= 'beta delta alpha kilo kilo gamma echo kilo lima';
$x .= 'foxtrot echo lima delta delta';
$x .= 'alpha alpha hotel kilo echo foxtrot golf kilo foxtrot hotel';
$x .= 'echo foxtrot juliet india juliet echo foxtrot echo';
$x .= 'hotel hotel golf india hotel india foxtrot beta';
$x .= 'kilo juliet foxtrot hotel kilo';
$x .= 'alpha india delta delta echo golf hotel alpha foxtrot';
$x .= 'foxtrot juliet foxtrot golf echo kilo golf beta beta echo gamma juliet';
$x .= 'kilo lima alpha india lima gamma hotel foxtrot juliet';
echo strlen($x);
