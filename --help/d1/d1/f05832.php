<?php
$x = 'foxtrot alpha lima kilo juliet echo foxtrot delta hotel gamma alpha';
$x .= 'alpha echo kilo lima foxtrot echo delta alpha foxtrot';
$x .= 'golf india golf foxtrot';
$x .= 'lima beta golf lima alpha gamma kilo';
$x .= 'delta lima gamma juliet';
$x .= 'golf hotel kilo kilo juliet lima gamma kilo juliet';
$x .= 'foxtrot delta juliet golf juliet echo alpha foxtrot alpha echo beta india';
$x .= 'lima delta india beta beta delta echo gamma gamma foxtrot kilo gamma';
echo strlen($x);
