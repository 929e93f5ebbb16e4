<?php
$x = 'golf juliet juliet foxtrot foxtrot india golf echo';
$x .= 'beta golf golf';
$x .= 'india beta golf alpha delta beta delta gamma delta foxtrot foxtrot';
$x .= 'delta golf alpha hotel beta golf gamma';
echo strlen($x);
