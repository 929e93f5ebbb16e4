<?php
$x = 'foxtrot golf golf golf delta golf';
$x .= 'delta hotel golf india golf foxtrot alpha gamma juliet delta hotel hotel';
$x .= 'beta delta juliet golf juliet golf';
$x .= 'hotel kilo hotel kilo gamma';
$x .= 'gamma golf india alpha india gamma golf foxtrot kilo foxtrot foxtrot';
$x .= 'beta golf gamma juliet';
$x .= 'hotel lima delta india lima beta';
$x .= 'echo lima foxtrot alpha delta foxtrot echo';
$x .= 'juliet foxtrot india kilo lima delta golf hotel kilo juliet';
$x .= 'delta golf lima india alpha echo juliet golf gamma juliet';
$x .= 'foxtrot echo foxtrot juliet golf india alpha';
echo strlen($x);
