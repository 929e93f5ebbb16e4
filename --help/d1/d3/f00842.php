<?php
$x = 'golf beta foxtrot beta kilo kilo lima';
$x .= 'india gamma kilo beta golf juliet delta india';
$x .= 'lima gamma beta echo';
$x .= 'hotel hotel kilo lima alpha kilo india';
$x .= 'juliet delta beta foxtrot';
$x .= 'india hotel alpha foxtrot';
$x .= 'foxtrot juliet beta alpha alpha juliet echo delta lima';
echo strlen($x);
