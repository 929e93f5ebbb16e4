<?php
$x = 'kilo hotel india gamma india echo beta foxtrot foxtrot alpha lima delta';
$x .= 'delta lima golf hotel kilo gamma gamma lima beta beta lima lima';
$x .= 'india golf echo gamma alpha beta';
$x .= 'juliet beta kilo lima gamma juliet gamma golf delta';
$x .= 'india juliet hotel';
$x .= 'alpha alpha golf hotel kilo alpha delta foxtrot golf delta delta hotel';
$x .= 'gamma foxtrot alpha echo foxtrot gamma kilo alpha';
echo strlen($x);
