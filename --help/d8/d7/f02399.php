<?php
$x = 'foxtrot india hotel kilo alpha golf';
$x .= 'lima lima echo beta golf gamma delta lima';
$x .= 'beta foxtrot echo echo kilo beta hotel juliet golf foxtrot';
$x .= 'delta delta beta beta kilo juliet lima lima india hotel';
echo strlen($x);
