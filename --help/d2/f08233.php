<?php
$x = 'foxtrot kilo alpha beta juliet';
$x .= 'alpha foxtrot juliet beta';
$x .= 'echo alpha foxtrot beta echo india lima echo';
$x .= 'delta gamma beta delta kilo';
$x .= 'golf juliet lima foxtrot';
$x .= 'delta beta echo foxtrot golf hotel beta delta foxtrot golf kilo';
$x .= 'alpha lima lima';
$x .= 'kilo alpha foxtrot golf beta alpha alpha golf echo foxtrot beta juliet';
$x .= 'india juliet hotel echo gamma kilo kilo juliet india juliet';
$x .= 'beta beta beta delta alpha foxtrot beta gamma';
$x .= 'juliet echo foxtrot delta juliet';
echo strlen($x);
