<?php
$x = 'india hotel foxtrot india kilo alpha foxtrot beta lima india echo';
$x .= 'golf golf juliet hotel echo golf gamma juliet';
$x .= 'gamma juliet alpha juliet foxtrot';
$x .= 'lima india hotel juliet delta golf';
$x .= 'gamma golf hotel beta golf golf india echo beta';
echo strlen($x);
