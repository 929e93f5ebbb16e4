<?php
$x = 'gamma foxtrot kilo alpha golf foxtrot foxtrot foxtrot';
$x .= 'echo hotel gamma india echo gamma lima lima gamma golf golf';
$x .= 'hotel alpha india alpha lima juliet delta gamma kilo';
$x .= 'hotel foxtrot beta alpha beta';
$x .= 'hotel kilo alpha hotel foxtrot kilo gamma beta golf delta kilo';
$x .= 'foxtrot golf lima india echo';
$x .= 'alpha echo alpha foxtrot india india lima lima gamma gamma kilo lima';
$x .= 'india beta juliet kilo';
$x .= 'lima india alpha gamma';
$x .= 'gamma delta echo golf beta delta kilo echo hotel delta echo delta';
$x .= 'golf gamma delta foxtrot echo';
echo strlen($x);
