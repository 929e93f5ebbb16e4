// Highlights the article under the pointer.
document.querySelectorAll('article').forEach(function (el) {
  el.addEventListener('mouseenter', function () { el.classList.add('hover'); });
  el.addEventListener('mouseleave', function () { el.classList.remove('hover'); });
});
