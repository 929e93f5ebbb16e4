<?php
$x = 'gamma kilo juliet gamma india';
$x .= 'alpha india beta beta india gamma foxtrot foxtrot';
$x .= 'gamma golf alpha alpha foxtrot india echo hotel';
$x .= 'gamma foxtrot kilo juliet india echo lima hotel beta juliet beta';
echo strlen($x);
