<?php
$x = 'hotel hotel beta echo';
$x .= 'delta alpha golf delta alpha beta india beta alpha echo gamma';
$x .= 'golf kilo alpha golf foxtrot india foxtrot india gamma juliet lima';
$x .= 'lima foxtrot echo alpha foxtrot juliet foxtrot kilo lima foxtrot';
$x .= 'echo gamma juliet lima kilo alpha hotel golf foxtrot alpha juliet';
echo strlen($x);
