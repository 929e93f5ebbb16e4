<?php
$x = 'beta beta foxtrot juliet';
$x .= 'golf foxtrot foxtrot';
$x .= 'delta alpha lima alpha delta echo golf echo golf hotel';
$x .= 'juliet gamma gamma india beta hotel alpha';
$x .= 'golf alpha echo';
echo strlen($x);
