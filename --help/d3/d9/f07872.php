<?php
$x = 'lima lima foxtrot india juliet beta alpha foxtrot echo golf kilo india';
$x .= 'foxtrot echo hotel';
$x .= 'juliet foxtrot gamma gamma delta beta alpha foxtrot foxtrot';
$x .= 'foxtrot foxtrot delta golf hotel echo golf';
$x .= 'juliet golf beta echo delta alpha golf';
$x .= 'beta delta juliet echo';
$x .= 'juliet juliet juliet india alpha beta foxtrot foxtrot delta';
$x .= 'foxtrot beta kilo golf beta';
$x .= 'lima hotel beta foxtrot';
$x .= 'juliet lima juliet echo juliet echo gamma';
$x .= 'hotel foxtrot india golf golf hotel';
echo strlen($x);
