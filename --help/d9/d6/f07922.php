<?php
$x = 'kilo lima india foxtrot beta golf kilo alpha gamma foxtrot lima';
$x .= 'foxtrot beta echo golf gamma kilo';
$x .= 'gamma india echo hotel hotel lima beta delta';
$x .= 'delta juliet lima lima gamma echo golf juliet beta hotel alpha beta';
$x .= 'foxtrot hotel foxtrot juliet india juliet alpha delta foxtrot foxtrot beta';
$x .= 'delta echo beta';
$x .= 'golf beta beta delta echo beta juliet';
$x .= 'kilo echo golf delta';
echo strlen($x);
