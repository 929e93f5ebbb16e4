<?php
$x = 'foxtrot golf golf';
$x .= 'golf foxtrot hotel';
$x .= 'foxtrot kilo lima lima alpha beta';
$x .= 'foxtrot hotel kilo juliet india golf delta';
$x .= 'india echo alpha beta hotel foxtrot lima';
$x .= 'gamma india foxtrot alpha';
$x .= 'alpha gamma alpha echo beta beta delta golf golf lima';
echo strlen($x);
