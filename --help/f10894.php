<?php
$x = 'delta india kilo echo echo delta delta india gamma echo kilo juliet';
$x .= 'golf lima hotel alpha kilo beta kilo beta gamma';
$x .= 'foxtrot beta juliet hotel gamma lima kilo lima beta gamma alpha';
$x .= 'delta gamma golf echo foxtrot foxtrot alpha india hotel gamma lima';
echo strlen($x);
