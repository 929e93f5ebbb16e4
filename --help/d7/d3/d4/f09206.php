<?php
$x = 'lima foxtrot golf golf';
$x .= 'hotel gamma delta beta beta echo delta';
$x .= 'hotel india hotel golf';
$x .= 'kilo echo kilo juliet hotel beta foxtrot';
$x .= 'juliet juliet foxtrot alpha india hotel';
$x .= 'alpha delta beta juliet hotel';
$x .= 'alpha foxtrot alpha foxtrot';
$x .= 'golf india india hotel';
$x .= 'golf beta lima';
$x .= 'lima lima hotel golf hotel alpha hotel echo golf india india alpha';
echo strlen($x);
