<?php
$x = 'india gamma golf lima';
$x .= 'hotel gamma india echo hotel gamma india gamma echo delta hotel gamma';
$x .= 'echo hotel foxtrot kilo gamma gamma echo gamma foxtrot lima foxtrot';
$x .= 'delta beta kilo gamma juliet hotel gamma golf delta india foxtrot';
$x .= 'lima alpha delta gamma alpha alpha alpha golf';
$x .= 'juliet kilo alpha gamma';
$x .= 'foxtrot hotel kilo juliet';
$x .= 'foxtrot delta india lima golf beta juliet beta';
$x .= 'india juliet foxtrot echo hotel kilo kilo gamma kilo';
echo strlen($x);
