<?php
$x = 'delta india delta foxtrot kilo kilo lima india alpha gamma beta';
$x .= 'echo golf golf delta golf beta echo beta';
$x .= 'foxtrot alpha alpha juliet golf juliet golf delta hotel echo';
$x .= 'juliet kilo alpha golf india india foxtrot';
$x .= 'foxtrot echo echo india alpha beta hotel lima lima gamma hotel golf';
$x .= 'delta golf foxtrot golf golf kilo juliet beta golf hotel';
$x .= 'juliet hotel juliet hotel hotel foxtrot';
$x .= 'lima hotel kilo india lima foxtrot delta';
$x .= 'echo alpha beta gamma hotel beta';
$x .= 'india lima india delta beta golf delta';
echo strlen($x);
